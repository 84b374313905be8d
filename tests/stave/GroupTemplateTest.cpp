/*
 * Checks how note groups are taken from the shipped stave template and put together into measures.
 * FromTemplate turns the template's measures into a table of groups, createSymbolListList draws
 * copies from it by weight until a measure is full, and CreateMeasure spreads drawn groups over
 * two staves, with rests opposite the notes. Durations are counted in quarter notes. The shared
 * parameters are reset around each test and the random generator is seeded, so the tests do not
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Stave/StaveGroupTemplate.h"
#include "foundation/Util/RandomScript.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolDurations.h"
#include "tests/stave/StaveTemplate.h"

namespace {

// An empty list passes too, so a true result needs a size check beside it to show that rests are
// really there.
bool AllRests(const SymbolList& symbols) {
    for (const auto& symbol : symbols)
        if (!std::dynamic_pointer_cast<Rest>(symbol))
            return false;
    return true;
}

class GroupTemplateTest : public ::testing::Test {
  protected:
    // The reset comes before the template is read, so nothing set by an earlier test can influence
    // the reading. The fixed seed makes the draws repeatable. EXPECT is used because a fatal
    // ASSERT cannot stand in a constructor.
    GroupTemplateTest() {
        CommonParams::ResetForTests();
        RandomScript::Seed(3);
        auto score = ReadStaveTemplate();
        EXPECT_TRUE(score->Succeeded()) << score->GetErrorMessage();
        measures = score->GetMeasureList();
    }
    ~GroupTemplateTest() override { CommonParams::ResetForTests(); }

    MeasureList measures;
};

TEST_F(GroupTemplateTest, TheShippedTemplateGivesTheFiveGroupsInTableOrder) {
    auto groups = StaveGroupTemplate::FromTemplate(measures);
    ASSERT_TRUE(groups);
    const auto& table = groups->SymbolListList();
    ASSERT_EQ(table.size(), 5u);
    // Each pair holds the number of symbols and their total length. {2, 1.0f} is two symbols that
    // share one quarter, and {4, 2.0f} is four symbols in the length of a half note.
    const std::vector<std::pair<std::size_t, float>> shapes = {
        {1, 1.0f}, {2, 1.0f}, {1, 2.0f}, {4, 2.0f}, {1, 1.0f}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].size(), shapes[i].first);
        EXPECT_FLOAT_EQ(DurationOf(table[i]), shapes[i].second);
    }
    EXPECT_TRUE(AllRests(table[StaveGroupTemplate::REST]));
}

TEST_F(GroupTemplateTest, ATemplateWithoutTheGroupsIsRefused) {
    EXPECT_FALSE(StaveGroupTemplate::FromTemplate({}));
    EXPECT_FALSE(StaveGroupTemplate::FromTemplate({measures[0]}));
    // The measure is copied first, so that cutting it down to one symbol set leaves the template
    // in the fixture unchanged.
    auto thin = std::make_shared<Measure>(*measures[0]);
    thin->SetMeasureSymbolList({measures[0]->GetMeasureSymbolList()[0]});
    EXPECT_FALSE(StaveGroupTemplate::FromTemplate({thin, measures[1]}));
    // A rest group that holds a note.
    auto swapped = std::make_shared<Measure>(*measures[0]);
    auto sets = swapped->GetMeasureSymbolList();
    std::swap(sets[0][0], sets[0][1]);
    swapped->SetMeasureSymbolList(sets);
    EXPECT_FALSE(StaveGroupTemplate::FromTemplate({swapped, measures[1]}));
}

TEST_F(GroupTemplateTest, DrawnGroupsFillTheMeasureWithCopies) {
    auto groups = StaveGroupTemplate::FromTemplate(measures);
    ASSERT_TRUE(groups);
    // The weights follow the table order, so the 0 at the end keeps the rest group from being
    // drawn.
    const std::vector<int> weights{100, 60, 60, 60, 0};
    // Drawing is random, so it is repeated. The sum must be exactly 4 each time: once three beats
    // are filled, a group of two beats no longer fits.
    for (int i = 0; i < 50; ++i) {
        const auto drawn = groups->createSymbolListList(weights, 4);
        float sum = 0;
        for (const auto& group : drawn) {
            sum += DurationOf(group);
            // This compares pointers, not values. Symbols are changed after drawing, for instance
            // when their staff is set, and a shared one would change the template for all later
            // draws.
            for (const auto& template_group : groups->SymbolListList())
                for (const auto& symbol : template_group)
                    EXPECT_NE(group.front(), symbol);
        }
        EXPECT_FLOAT_EQ(sum, 4.0f);
    }
    // Without weights nothing can be drawn.
    EXPECT_TRUE(groups->createSymbolListList({0, 0, 0, 0, 0}, 4).empty());
    // A measure never opens with a rest: with only the rest weighted nothing is drawn,
    // instead of drawing for ever.
    EXPECT_TRUE(groups->createSymbolListList({0, 0, 0, 0, 100}, 4).empty());
    // Quarter and rest have equal weights here, so a rest could easily come up first if nothing
    // prevented it.
    const auto mixed = groups->createSymbolListList({100, 0, 0, 0, 100}, 4);
    ASSERT_FALSE(mixed.empty());
    EXPECT_FALSE(AllRests(mixed.front()));
}

TEST_F(GroupTemplateTest, TheLeadInHasAQuarterRestOnEachStaffPerBeat) {
    auto groups = StaveGroupTemplate::FromTemplate(measures);
    ASSERT_TRUE(groups);
    auto lead = groups->CreateFirstMeasure();
    const auto& sets = lead->GetMeasureSymbolList();
    // One symbol set per beat. In each set, index 0 is the treble staff and index 1 the bass
    // staff.
    ASSERT_EQ(sets.size(), 4u);
    for (const auto& set : sets) {
        ASSERT_EQ(set[0].size(), 1u);
        ASSERT_EQ(set[1].size(), 1u);
        EXPECT_TRUE(AllRests(set[0]) && AllRests(set[1]));
        EXPECT_FLOAT_EQ(set[0][0]->GetDuration(), 1.0f);
    }
    EXPECT_FALSE(lead->HasHead());
    EXPECT_FALSE(lead->HasBeat());
    // The start or end mark is taken over from the last measure of the template.
    EXPECT_EQ(lead->GetIsStartEnd(), measures.back()->GetIsStartEnd());
}

TEST_F(GroupTemplateTest, TheOtherStaffRestsOneQuarterPerStartedBeat) {
    auto groups = StaveGroupTemplate::FromTemplate(measures);
    ASSERT_TRUE(groups);
    const auto& table = groups->SymbolListList();
    // A half note and two quarters on the treble staff, two eighths on the bass staff.
    std::vector<SymbolList> drawn;
    for (int index : {StaveGroupTemplate::MINIM, StaveGroupTemplate::CROTCHET,
                      StaveGroupTemplate::CROTCHET, StaveGroupTemplate::TWO_QUAVER}) {
        SymbolList copy;
        // The symbols are cloned because their staff is set below, and the table's own symbols
        // must stay as they are.
        for (const auto& symbol : table[static_cast<std::size_t>(index)])
            copy.push_back(symbol->Clone());
        drawn.push_back(copy);
    }
    // The staff must be set before CreateMeasure is called, since it decides on which side of a
    // set the group goes and on which side the rests go.
    for (const auto& symbol : drawn[0])
        symbol->IsTreble(true);
    for (const auto& symbol : drawn[3])
        symbol->IsTreble(false);
    drawn[1][0]->IsTreble(true);
    drawn[2][0]->IsTreble(true);
    const auto measure = groups->CreateMeasure(drawn);
    const auto& sets = measure->GetMeasureSymbolList();
    ASSERT_EQ(sets.size(), 4u);
    // Each pair gives the staff that rests and its number of quarter rests. The half note on the
    // treble staff lasts two beats, so the bass staff gets {1, 2}. The two eighths on the bass
    // staff fill one beat, so the treble staff gets {0, 1}.
    const std::vector<std::pair<std::size_t, std::size_t>> restsOn = {
        {1, 2}, {1, 1}, {1, 1}, {0, 1}};
    for (std::size_t s = 0; s < sets.size(); ++s) {
        SCOPED_TRACE(s);
        const auto [staff, count] = restsOn[s];
        EXPECT_TRUE(AllRests(sets[s][staff]));
        EXPECT_EQ(sets[s][staff].size(), count);
        // 1 - staff is the opposite staff, which has to hold the drawn notes.
        EXPECT_FALSE(AllRests(sets[s][1 - staff]));
    }
    EXPECT_FALSE(measure->HasHead());
}

}  // namespace
