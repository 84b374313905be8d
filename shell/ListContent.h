#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Text;
}

// The lists of the shell's popups and strips: copies of an item template under a content
// object, laid out one after another from the content's top (or left) edge, with the
// content sized to hold them all, as the scroll views that show them expect.
class ListContent {
  public:
    // A shown copy of the template at the end of the content, at scale 1; null when the
    // template is unknown.
    static engine::GameObject* Append(engine::Transform& content, const std::string& itemTemplate);
    // The first descendant of the item with that name, depth first; null when none.
    static engine::GameObject* Descendant(engine::GameObject& item, const std::string& name);
    // Stacks the shown children top to bottom, `spacing` apart, and makes the content as
    // tall as they are.
    static void StackDown(engine::Transform& content, float spacing = 0);
    // Lines the shown children up left to right, `spacing` apart, and makes the content as
    // wide as they are.
    static void StackRight(engine::Transform& content, float spacing = 0);
    // The lines the label's text takes at its width: display width of the characters (two
    // units for a wide one, each half the font size) over the label's width.
    static int EstimatedLines(const ui::Text& label);
    // Makes the item taller by what the label (which stretches with it) lacks for its lines.
    static void GrowToFit(engine::Transform& item, const ui::Text& label);
    // The width the label's text takes on one line.
    static float EstimatedWidth(const ui::Text& label);

  private:
    // The width of each line of the label's text, unwrapped.
    static std::vector<float> LineWidths(const ui::Text& label);
};
