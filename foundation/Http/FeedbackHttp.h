#pragma once

#include "foundation/Http/BaseZqHttp.h"

#include <string>

// The feedback chat. Each operation picks the logged-in or the logged-out path at the time
// of the call and always identifies the device by its machine code.
class FeedbackHttp : public BaseZqHttp<FeedbackHttp> {
  public:
    void addFeedback(const std::string& content, actionResult callback);
    void MessageList(actionResult callback);
    void NewCount(actionResult callback);

  private:
    static RequestForm DeviceForm();
    static void postForDevice(const std::string& loggedInPath, const RequestForm& form,
                              actionResult callback);
};
