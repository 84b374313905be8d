/*
 * Handles a bubble touching the miss line: it plays the sound, destroys the bubble, counts the
 * error and raises the weight of the missed note.
 */
#include "Single/NoteCollisionSingle.h"

#include "Single/SingleModel.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"

void NoteCollisionSingle::awake() {
    singleModel = &SingleModel::Instance();
}

void NoteCollisionSingle::onTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& bubble = other.gameObject();
    // A bubble already hit and awaiting destruction must not also count as missed.
    if (bubble.destroyPending()) {
        return;
    }
    if (auto* sound = gameObject().getComponent<audio::AudioSourceComponent>()) {
        sound->play();
    }
    engine().destroy(bubble);
    singleModel->errorNumber += 1;
    const std::string& name = bubble.name();
    const std::string first = name.substr(0, name.find('*'));
    const auto notes = singleModel->FreeStep();
    for (size_t i = 0; i < notes.size() && i < singleModel->freeStepWeight.size(); ++i) {
        // Only positive weights grow, so a note weighted 0 stays at 0.
        if (notes[i] == first && singleModel->freeStepWeight[i] > 0) {
            singleModel->freeStepWeight[i] += kMissWeight;
        }
    }
    singleModel->destroyNoteLast = "";
    singleModel->addShow -= 1;
}
