/*
 * Carries the description of one course item as plain values, with a field visit that lets the
 * JSON templates read and write it. Unlike the result records it has no base class, so it gets no
 * generated uuid or member id, and its id is whatever was set or decoded. Texts start without a
 * value and numbers at zero, and decoding changes only the members present in the JSON.
 */
#pragma once

#include <utility>
#include "foundation/Bean/NullableText.h"

// One course item, with its score text once the file was read.
class CourseDataBean {
  public:
    const NullableText& Id() const { return id_; }
    void Id(NullableText value) { id_ = std::move(value); }
    const NullableText& Name() const { return name_; }
    void Name(NullableText value) { name_ = std::move(value); }
    const NullableText& Mode() const { return mode_; }
    void Mode(NullableText value) { mode_ = std::move(value); }
    const NullableText& SongUrl() const { return songUrl_; }
    void SongUrl(NullableText value) { songUrl_ = std::move(value); }
    const NullableText& Content() const { return content_; }
    void Content(NullableText value) { content_ = std::move(value); }
    const NullableText& Author() const { return author_; }
    void Author(NullableText value) { author_ = std::move(value); }
    int Duration() const { return duration_; }
    void Duration(int value) { duration_ = value; }
    int Difficulty() const { return difficulty_; }
    void Difficulty(int value) { difficulty_ = value; }
    const NullableText& Type() const { return type_; }
    void Type(NullableText value) { type_ = std::move(value); }
    const NullableText& Remarks() const { return remarks_; }
    void Remarks(NullableText value) { remarks_ = std::move(value); }
    int Version() const { return version_; }
    void Version(int value) { version_ = value; }
    int Status() const { return status_; }
    void Status(int value) { status_ = value; }

    // Every stored field under its name, for the store and the reply readers.
    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        // A field left out here would still work in memory but be lost on encoding and ignored on
        // decoding.
        visit("id", self.id_);
        visit("name", self.name_);
        visit("mode", self.mode_);
        visit("songUrl", self.songUrl_);
        // Visited like the rest, so a record encoded after its content was set carries the whole
        // text in its JSON.
        visit("content", self.content_);
        visit("author", self.author_);
        visit("duration", self.duration_);
        visit("difficulty", self.difficulty_);
        visit("type", self.type_);
        visit("remarks", self.remarks_);
        // The ints need JSON integers: a version of 3 is read, while "3" as a string fails the
        // record, and a list read then skips that element and reports that not all were read.
        visit("version", self.version_);
        visit("status", self.status_);
    }

  private:
    NullableText id_;
    NullableText name_;
    NullableText mode_;
    NullableText songUrl_;
    NullableText content_;
    NullableText author_;
    int duration_ = 0;
    int difficulty_ = 0;
    NullableText type_;
    NullableText remarks_;
    int version_ = 0;
    int status_ = 0;
};
