#pragma once

#include <array>
#include <cstddef>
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
    // The first child element of each name, found in one pass over the children; an empty node
    // for a name that is missing.
    template <size_t N>
    static std::array<pugi::xml_node, N> FirstChildren(
        pugi::xml_node node, const std::array<std::string_view, N>& names);
    // All text inside the element, without the XML white space around it. Element values count
    // as text, so that documents parsed with parse_embed_pcdata read the same.
    static std::string Text(pugi::xml_node node);
    // Text of the first element at the path; "" when there is none.
    static std::string Text(pugi::xml_node node, std::string_view path);

  private:
    static bool IsSpace(char c);
    static std::string Trim(std::string_view text);
    // Calls found(element) for every element at the path until it returns false; false then.
    template <typename Found>
    static bool Visit(pugi::xml_node node, std::string_view path, Found& found);
};

template <size_t N>
std::array<pugi::xml_node, N> XmlNodePath::FirstChildren(
    pugi::xml_node node, const std::array<std::string_view, N>& names) {
    std::array<pugi::xml_node, N> found;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = child.name();
        for (size_t i = 0; i < N; ++i) {
            if (name == names[i]) {
                if (!found[i]) {
                    found[i] = child;
                }
                break;
            }
        }
    }
    return found;
}
