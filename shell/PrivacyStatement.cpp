/*
 * Hands the policy's address to the platform's opener; a missing opener and a failed opening both
 * end in a log line.
 */
#include "shell/PrivacyStatement.h"

#include "platform/device/UrlOpener.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

void PrivacyStatement::sharoHrefClick() {
    device::UrlOpener* opener = platform::Services::current().urlOpener;
    if (opener == nullptr || !opener->open(kSharePrivacyUrl)) {
        platform::Log::write("cannot open the privacy policy with the desktop's opener");
    }
}
