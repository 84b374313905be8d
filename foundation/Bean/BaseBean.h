#pragma once

#include "foundation/Bean/NullableText.h"

#include <string>
#include <utility>

// Base of the result records: what the unsent-result lists need to find a record again
// (`uuid`) and to know whose it is (`memberId`). Neither ever travels to the server.
class BaseBean {
  public:
    BaseBean();
    virtual ~BaseBean() = default;
    BaseBean(const BaseBean&) = default;
    BaseBean& operator=(const BaseBean&) = default;

    // A new random GUID in its 36-character hyphenated lower-case form.
    static std::string NewGuid();

    const std::string& Uuid() const { return uuid_; }
    void Uuid(std::string value) { uuid_ = std::move(value); }
    const NullableText& MemberId() const { return memberId_; }
    void MemberId(NullableText value) { memberId_ = std::move(value); }

    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("uuid", self.uuid_);
        visit("memberId", self.memberId_);
    }

  private:
    std::string uuid_;
    NullableText memberId_;
};
