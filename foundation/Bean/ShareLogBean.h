#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// One share of the ranking card; its member id is sent as `mvMemberId`.
class ShareLogBean {
  public:
    const NullableText& MemberId() const { return memberId_; }
    void MemberId(NullableText value) { memberId_ = std::move(value); }
    int ShareType() const { return shareType_; }
    void ShareType(int value) { shareType_ = value; }
    int OpenContentBool() const { return openContentBool_; }
    void OpenContentBool(int value) { openContentBool_ = value; }
    const NullableText& Content() const { return content_; }
    void Content(NullableText value) { content_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("memberId", self.memberId_);
        visit("shareType", self.shareType_);
        visit("openContentBool", self.openContentBool_);
        visit("content", self.content_);
    }

  private:
    NullableText memberId_;
    int shareType_ = 0;
    int openContentBool_ = 0;
    NullableText content_;
};
