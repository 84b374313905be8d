/*
 * Puts the process-wide practice singletons back to their reset state when an object is created
 * and again when it is destroyed, so the lifetime of a local or fixture member bounds one test's
 * state.
 */
#pragma once

#include "Chord/CommonParamsChord.h"
#include "Single/SingleModel.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "tests/support/TestStores.h"

// Fresh stores installed as the services for one test, and fresh shared singletons.
class PracticeStores {
  public:
    PracticeStores() { ResetSingletons(); }
    ~PracticeStores() { ResetSingletons(); }
    PracticeStores(const PracticeStores&) = delete;
    PracticeStores& operator=(const PracticeStores&) = delete;

    store::Preferences& prefs() { return stores_.prefs(); }
    store::SaveData& saveData() { return stores_.saveData(); }

  private:
    static void ResetSingletons() {
        CommonParams::ResetForTests();
        CommonParams::IS_NEW_PITCH = false;
        BaseCommonParamsFlow::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        SingleModel::ResetForTests();
        CommonParamsChord::ResetForTests();
    }

    // As a member it exists before the constructor body and until after the destructor body, so
    // both resets run with these stores in place.
    TestStores stores_;
};
