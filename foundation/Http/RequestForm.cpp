/*
 * Builds a form through chained calls that all end in `add`, which either appends the field or
 * records a refusal. A refusal does not stop the chain, so later fields are still appended.
 */
#include "foundation/Http/RequestForm.h"

RequestForm& RequestForm::add(const std::string& name, const NullableText& value) {
    if (!value || value->empty()) {
        refuse("empty field " + name);
    } else {
        append(name, *value);
    }
    return *this;
}

// Only null is replaced: a level of "" still reaches `add` and refuses the form with "empty field
// level".
RequestForm& RequestForm::addOr(const std::string& name, const NullableText& value,
                                const std::string& fallback) {
    return add(name, value ? value : NullableText(fallback));
}

RequestForm& RequestForm::addOrWhenEmpty(const std::string& name, const NullableText& value,
                                         const std::string& fallback) {
    return add(name, value && !value->empty() ? value : NullableText(fallback));
}

// Null skips the field, but "" refuses the form.
RequestForm& RequestForm::addIfSet(const std::string& name, const NullableText& value) {
    return value ? add(name, value) : *this;
}

RequestForm& RequestForm::addIfNonEmpty(const std::string& name, const NullableText& value) {
    return value && !value->empty() ? add(name, value) : *this;
}

RequestForm RequestForm::Refused(const std::string& reason) {
    RequestForm form;
    form.refuse(reason);
    return form;
}

// The reason must not be "", since an empty `refusal_` means the form may be sent.
void RequestForm::refuse(const std::string& reason) {
    // The first reason is the one the caller hears.
    if (refusal_.empty()) {
        refusal_ = reason;
    }
}

void RequestForm::append(const std::string& name, std::string value) {
    fields_.push_back({name, std::move(value)});
}
