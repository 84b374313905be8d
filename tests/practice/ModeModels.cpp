#include <gtest/gtest.h>

#include "Chord/CommonParamsChord.h"
#include "Single/SingleModel.h"

namespace {

// The practice core reads the Single and Chord models through the links the app installs when
// it starts; these tests install the same ones.
class ModeModels : public ::testing::Environment {
  public:
    void SetUp() override {
        SingleDrillLink::install([]() -> SingleDrillModel& { return SingleModel::Instance(); });
        ChordDrillLink::install([]() -> ChordDrillModel& { return CommonParamsChord::Instance(); });
    }
    void TearDown() override {
        ChordDrillLink::install(nullptr);
        SingleDrillLink::install(nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const kModeModels =
    ::testing::AddGlobalTestEnvironment(new ModeModels);

}  // namespace
