/*
 * The open and close hooks change isOpen and the object's active state together; Init() here only
 * logs.
 */
#include "shell/Tutorial/BasePanel.h"

#include "foundation/Util/Debug.h"
#include "platform/engine/GameObject.h"

void BasePanel::Init() {
    Debug::Log("BasePanel is Init");
}

void BasePanel::OnOpenBefore(const std::vector<std::any>&) {
    isOpen = true;
    gameObject().setActive(true);
}

void BasePanel::OnCloseBefore(const std::vector<std::any>&) {
    isOpen = false;
    gameObject().setActive(false);
}
