/*
 * Sends the feedback chat's requests: each operation starts from DeviceForm, and postForDevice
 * settles the path by the login state at that moment. Logged out, "/mvapi/mvFeedback/list" becomes
 * "/mvapi/mvFeedback/listNoLogin".
 */
#include "foundation/Http/FeedbackHttp.h"

#include "foundation/CacheData/CacheDataUser.h"

void FeedbackHttp::addFeedback(const std::string& content, actionResult callback) {
    postForDevice("/mvapi/mvFeedback/add", DeviceForm().add("content", content),
                  std::move(callback));
}

void FeedbackHttp::MessageList(actionResult callback) {
    postForDevice("/mvapi/mvFeedback/list", DeviceForm(), std::move(callback));
}

void FeedbackHttp::NewCount(actionResult callback) {
    postForDevice("/mvapi/mvFeedback/newCount", DeviceForm(), std::move(callback));
}

RequestForm FeedbackHttp::DeviceForm() {
    RequestForm form;
    // The field is called memberId but carries the machine code, even while a member is logged in.
    form.add("memberId", CacheDataUser::Instance().getMachineCode());
    return form;
}

void FeedbackHttp::postForDevice(const std::string& loggedInPath, const RequestForm& form,
                                 actionResult callback) {
    post(CacheDataUser::Instance().isLogin() ? loggedInPath : loggedInPath + "NoLogin", form,
         std::move(callback));
}
