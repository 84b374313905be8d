/*
 * Shows the view, if it still exists, before OnStart() runs.
 */
#include "score/BaseTestControllerScript.h"

void BaseTestControllerScript::start() {
    if (auto view = testView.lock())
        view->setActive(true);
    OnStart();
}
