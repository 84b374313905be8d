/*
 * Holds one notice as nullable texts plus an integer status, and lists its fields once for code
 * that handles them generically. Setters take their value by argument and move it in, without
 * checking it.
 */
#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// One notice of the home ticker; `createDate` is the server's text as received.
class NoticeBean {
  public:
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& Title() const { return title_; }
    void Title(NullableText value) { title_ = std::move(value); }
    const NullableText& IsTop() const { return isTop_; }
    void IsTop(NullableText value) { isTop_ = std::move(value); }
    const NullableText& FilePath() const { return filePath_; }
    void FilePath(NullableText value) { filePath_ = std::move(value); }
    const NullableText& Content() const { return content_; }
    void Content(NullableText value) { content_ = std::move(value); }
    int Status() const { return status_; }
    void Status(int value) { status_ = value; }
    const NullableText& CreateDate() const { return createDate_; }
    void CreateDate(NullableText value) { createDate_ = std::move(value); }
    const NullableText& DelFlag() const { return delFlag_; }
    void DelFlag(NullableText value) { delFlag_ = std::move(value); }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // Self is deduced, so a const notice hands out read-only fields and a mutable one lets the
        // visitor fill them in. The visitor must accept both NullableText and int.
        visit("id", self.id_);
        visit("title", self.title_);
        visit("isTop", self.isTop_);
        visit("filePath", self.filePath_);
        visit("content", self.content_);
        visit("status", self.status_);
        visit("createDate", self.createDate_);
        visit("delFlag", self.delFlag_);
    }

  private:
    NullableText id_;
    NullableText title_;
    NullableText isTop_;
    NullableText filePath_;
    NullableText content_;
    // The one field that cannot be null: an unset status reads as 0, just like a status of 0.
    int status_ = 0;
    // Kept as text, so no date check happens here.
    NullableText createDate_;
    NullableText delFlag_;
};
