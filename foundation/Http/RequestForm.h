#pragma once

#include "foundation/Bean/NullableText.h"
#include "platform/net/RequestOptions.h"

#include <string>
#include <vector>

// The text fields of one request, in the order they are sent. A field never goes out empty:
// each is added with its rule (required, defaulted, or left out when unset), and a required
// field without a value makes the whole form unsendable (`refusal`).
class RequestForm {
  public:
    RequestForm& add(const std::string& name, const NullableText& value);
    // Missing (null) gives `fallback`.
    RequestForm& addOr(const std::string& name, const NullableText& value,
                       const std::string& fallback);
    // Missing or "" gives `fallback`.
    RequestForm& addOrWhenEmpty(const std::string& name, const NullableText& value,
                                const std::string& fallback);
    // Left out when missing.
    RequestForm& addIfSet(const std::string& name, const NullableText& value);
    // Left out when missing or "".
    RequestForm& addIfNonEmpty(const std::string& name, const NullableText& value);
    // A form that is never sent, for the reason given.
    static RequestForm Refused(const std::string& reason);
    // Marks the form unsendable for a reason of the caller's.
    void refuse(const std::string& reason);

    const std::vector<net::FormField>& fields() const { return fields_; }
    // "" when the form may be sent, else why not ("empty field level").
    const std::string& refusal() const { return refusal_; }

  private:
    void append(const std::string& name, std::string value);

    std::vector<net::FormField> fields_;
    std::string refusal_;
};
