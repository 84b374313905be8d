/*
 * Gives the notation tests a common fixture: a clean engine with the score templates, builders for
 * containers and notes, and readers that turn a container's children back into plain records. A
 * test makes a container, lets a view draw into it and then compares the records from Glyphs,
 * GlyphsOf or Lines. The notation settings live in singletons, so SetUp has to run before a note
 * or view is made, and a fixture that overrides it must call it first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ScoreTemplates.h"

// A glyph or line the views made, read back from the scene.
struct Drawn {
    // Points into the test's engine, so it is valid only while that engine keeps the object.
    engine::GameObject* object;
    engine::Vec3 position;  // local
    engine::Vec2 size;      // rectangle
    std::string text;       // glyphs only
};

// An engine with the notation templates, fresh singletons and the unit of the score modes.
class ViewTest : public ::testing::Test {
  protected:
    static constexpr int u = 26;

    void SetUp() override {
        // The resets come first, because the unit and the shared parameters below are set on the
        // instances they leave behind.
        CommonParams::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        BaseCommonParamsFlow::ResetForTests();
        ParamsGetter::Instance().SetUnit(u);
        ScoreTemplates::Register(engine);
        ScoreTemplates::SetShared(CommonParams::Instance());
    }

    engine::GameObject& Container(const std::string& name = "HighNote01",
                                  engine::GameObject* parent = nullptr) {
        return engine.create(name, parent ? &parent->transform() : nullptr);
    }

    // A treble (or bass) note placed as the generators place it.
    static std::shared_ptr<Note> MakeNote(const std::string& pitch, int type = 4,
                                          bool treble = true, std::string accidental = "") {
        // The first character is the letter and the rest the octave: "E5" becomes "E" and "5".
        auto note = std::make_shared<Note>(pitch.substr(0, 1), pitch.substr(1));
        note->IsTreble(treble);
        note->SetAccidental(std::move(accidental));
        SymbolNoteUtil::Instance().SetShift(*note, treble ? "B" : "D", treble ? "4" : "3");
        // Reads the shift, so it must follow SetShift. G4 lies below B4, has a negative shift and
        // gets true; B4 itself has 0 and gets false.
        note->SetUpOrDown(note->GetShift() < 0);
        // Counted in quarters: type 1 gives 4, type 8 gives 0.5.
        note->SetDuration(4.f / static_cast<float>(type));
        note->SetType(type == 1    ? "whole"
                      : type == 2  ? "half"
                      : type == 4  ? "quarter"
                      : type == 8  ? "eighth"
                      : type == 16 ? "16th"
                                   : "32nd");
        return note;
    }

    // Looks at direct children only, in scene order; text deeper down is not found.
    static std::vector<Drawn> Glyphs(const engine::GameObject& container) {
        std::vector<Drawn> out;
        for (auto* child : container.transform().children()) {
            if (auto* text = child->gameObject().getComponent<ui::Text>()) {
                out.push_back(
                    {&child->gameObject(), child->localPosition(), child->rectSize(), text->text});
            }
        }
        return out;
    }

    static std::vector<Drawn> Lines(const engine::GameObject& container) {
        std::vector<Drawn> out;
        for (auto* child : container.transform().children()) {
            // The name check keeps other images in the container out of the result.
            if (child->gameObject().getComponent<ui::Image>() &&
                child->gameObject().name() == "LineMatrice(Clone)") {
                out.push_back(
                    {&child->gameObject(), child->localPosition(), child->rectSize(), ""});
            }
        }
        return out;
    }

    static std::vector<Drawn> GlyphsOf(const engine::GameObject& container, char32_t glyph) {
        std::vector<Drawn> out;
        for (const auto& g : Glyphs(container)) {
            if (g.text == MusicGlyph::Text(glyph)) {
                out.push_back(g);
            }
        }
        return out;
    }

    engine::Engine engine;
};
