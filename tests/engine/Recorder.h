/*
 * Gives tests a plain text record of engine callbacks. The overrides go through put, which appends
 * immediately, so recorders sharing one list leave their entries in the order the engine called
 * them. Trigger entries also carry the name of the other object.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

// A component that writes every callback it hears into a shared log, "name:callback".
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void awake() override { put("awake"); }
    void onEnable() override { put("enable"); }
    void start() override { put("start"); }
    void update() override { put("update"); }
    void lateUpdate() override { put("late"); }
    void fixedUpdate() override { put("fixed"); }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }
    void onTriggerEnter(engine::Collider2D& o) override { put("enter " + o.gameObject().name()); }
    void onTriggerStay(engine::Collider2D& o) override { put("stay " + o.gameObject().name()); }
    void onTriggerExit(engine::Collider2D& o) override { put("exit " + o.gameObject().name()); }
    void onApplicationQuit() override { put("quit"); }

  private:
    void put(const std::string& what) { log_.push_back(name_ + ":" + what); }
    // A reference, not a copy: the list belongs to the test and has to outlive this component,
    // which still writes its disable and destroy entries while the engine is being torn down.
    std::vector<std::string>& log_;
    std::string name_;
};
