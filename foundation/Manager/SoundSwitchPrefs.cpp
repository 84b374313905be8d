/*
 * Reads and writes the switches through the installed preferences service, looked up anew on each
 * call, so a service installed later is picked up.
 */
#include "foundation/Manager/SoundSwitchPrefs.h"

#include "platform/services/Services.h"
#include "platform/store/Preferences.h"

int SoundSwitchPrefs::Get(const std::string& key, int fallback) {
    const store::Preferences* prefs = platform::Services::current().preferences;
    return prefs ? prefs->getInt(key, fallback) : fallback;
}

void SoundSwitchPrefs::Set(const std::string& key, int value) {
    if (store::Preferences* prefs = platform::Services::current().preferences) {
        prefs->setInt(key, value);
        prefs->save();
    }
}
