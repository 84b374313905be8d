#pragma once

#include <memory>

#include "Chord/CommonParamsChord.h"
#include "Single/SingleModel.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "score/BaseCommonParamsFlow.h"
#include "tests/support/TempFolder.h"

// Fresh preferences and save data in a temporary database, installed as the services for one
// test, and fresh shared singletons.
class PracticeStores {
  public:
    PracticeStores() {
        database_ = store::Database::open(folder_.path() / "practice.db").database;
        preferences_ = std::make_unique<store::Preferences>(*database_);
        saveData_ = std::make_unique<store::SaveData>(*database_);
        platform::Services services = platform::Services::current();
        services.preferences = preferences_.get();
        services.saveData = saveData_.get();
        previous_ = platform::Services::install(std::move(services));
        ResetSingletons();
    }
    ~PracticeStores() {
        ResetSingletons();
        platform::Services::install(std::move(previous_));
    }
    PracticeStores(const PracticeStores&) = delete;
    PracticeStores& operator=(const PracticeStores&) = delete;

    store::Preferences& prefs() { return *preferences_; }
    store::SaveData& saveData() { return *saveData_; }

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

    TempFolder folder_;
    std::unique_ptr<store::Database> database_;
    std::unique_ptr<store::Preferences> preferences_;
    std::unique_ptr<store::SaveData> saveData_;
    platform::Services previous_;
};
