/*
 * Wipes the current member from the device, store by store: settings first, then the unsent
 * results of each mode, and the user's own identity last. The order matters, because the member id
 * that selects what to delete comes from the user object that removeUser clears.
 */
#include "foundation/CacheData/MemberDataEraser.h"

#include <string>

#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"

void MemberDataEraser::EraseCurrentMember() {
    CacheDataUser& user = CacheDataUser::Instance();
    const std::string member = user.getId();
    // With an empty id the per-member removals are skipped, but removeUser still runs.
    if (!member.empty()) {
        CacheUserParameter::Instance().removeMemberValues(member);
        CacheDataSingle::Instance().RemoveMemberRecords(member);
        CacheDataStave::Instance().RemoveMemberRecords(member);
        CacheDataSong::Instance().RemoveMemberRecords(member);
        CacheDataChord::Instance().RemoveMemberRecords(member);
        CacheDataRhythm::Instance().RemoveMemberRecords(member);
        CacheDataCourse::Instance().RemoveMemberRecords(member);
    }
    user.removeUser();
}
