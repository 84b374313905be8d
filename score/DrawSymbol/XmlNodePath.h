#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// Element paths relative to a node ("attributes/clef"): every child named by the first step,
// then their children named by the next, in document order.
class XmlNodePath {
  public:
    // First element at the path, or an empty node.
    static pugi::xml_node First(pugi::xml_node node, std::string_view path);
    // Every element at the path.
    static std::vector<pugi::xml_node> All(pugi::xml_node node, std::string_view path);
    // All text inside the element, without the XML white space around it.
    static std::string Text(pugi::xml_node node);
    // Text of the first element at the path; "" when there is none.
    static std::string Text(pugi::xml_node node, std::string_view path);

  private:
    static std::string Trim(std::string_view text);
    // Calls found(element) for every element at the path until it returns false; false then.
    template <typename Found>
    static bool Visit(pugi::xml_node node, std::string_view path, Found& found);
};
