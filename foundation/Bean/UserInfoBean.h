/*
 * Gathers the identifiers and profile details of a login in one record made up of nullable texts.
 * It stands alone, without BaseBean, and each field is independent: setting one neither fills nor
 * clears another. A caller that reuses an object for a second login must therefore overwrite or
 * null the fields the new login does not supply.
 */
#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// The account data of one login: from the sign-in SDK or the backend's login reply.
// `loginType` is "1" for WeChat, "2" for Apple.
class UserInfoBean {
  public:
    const NullableText& AppleUserId() const { return appleUserId_; }
    void AppleUserId(NullableText value) { appleUserId_ = std::move(value); }
    const NullableText& OpenId() const { return openId_; }
    void OpenId(NullableText value) { openId_ = std::move(value); }
    const NullableText& WechatOnlyCode() const { return wechatOnlyCode_; }
    void WechatOnlyCode(NullableText value) { wechatOnlyCode_ = std::move(value); }
    const NullableText& NickName() const { return nickName_; }
    void NickName(NullableText value) { nickName_ = std::move(value); }
    const NullableText& HeadImgUrl() const { return headImgUrl_; }
    void HeadImgUrl(NullableText value) { headImgUrl_ = std::move(value); }
    const NullableText& Sex() const { return sex_; }
    void Sex(NullableText value) { sex_ = std::move(value); }
    const NullableText& Province() const { return province_; }
    void Province(NullableText value) { province_ = std::move(value); }
    const NullableText& City() const { return city_; }
    void City(NullableText value) { city_ = std::move(value); }
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& LoginType() const { return loginType_; }
    void LoginType(NullableText value) { loginType_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // Every field has the same type, so a visitor needs to handle only NullableText. Self may
        // be const for reading or mutable for filling in.
        visit("appleUserId", self.appleUserId_);
        visit("openId", self.openId_);
        visit("wechatOnlyCode", self.wechatOnlyCode_);
        visit("nickName", self.nickName_);
        visit("headImgUrl", self.headImgUrl_);
        visit("sex", self.sex_);
        visit("province", self.province_);
        visit("city", self.city_);
        // The names given here are the keys the visitor sees, so renaming a member variable is
        // harmless while changing a string is not.
        visit("id", self.id_);
        visit("loginType", self.loginType_);
    }

  private:
    NullableText appleUserId_;
    NullableText openId_;
    NullableText wechatOnlyCode_;
    NullableText nickName_;
    NullableText headImgUrl_;
    NullableText sex_;
    NullableText province_;
    NullableText city_;
    NullableText id_;
    // Null until set, so a reader has to allow for neither "1" nor "2" being there.
    NullableText loginType_;
};
