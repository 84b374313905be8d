#include "score/DrawSymbol/XmlNodePath.h"

pugi::xml_node XmlNodePath::First(pugi::xml_node node, std::string_view path) {
    std::vector<pugi::xml_node> found;
    Collect(node, path, true, found);
    return found.empty() ? pugi::xml_node() : found.front();
}

std::vector<pugi::xml_node> XmlNodePath::All(pugi::xml_node node, std::string_view path) {
    std::vector<pugi::xml_node> found;
    Collect(node, path, false, found);
    return found;
}

void XmlNodePath::Collect(pugi::xml_node node, std::string_view path, bool firstOnly,
                          std::vector<pugi::xml_node>& found) {
    const auto slash = path.find('/');
    const std::string step(path.substr(0, slash));
    for (pugi::xml_node child = node.child(step.c_str()); child;
         child = child.next_sibling(step.c_str())) {
        if (slash == std::string_view::npos) {
            found.push_back(child);
        } else {
            Collect(child, path.substr(slash + 1), firstOnly, found);
        }
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

std::string XmlNodePath::Text(pugi::xml_node node) {
    std::string text;
    // Walks the subtree without recursion: a hostile file may nest elements deeply.
    for (pugi::xml_node current = node.first_child(); current;) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += current.value();
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current && current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (!current || current == node) {
            break;
        }
        current = current.next_sibling();
    }
    constexpr std::string_view kSpace = " \t\r\n";
    const auto begin = text.find_first_not_of(kSpace);
    if (begin == std::string::npos) {
        return "";
    }
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

std::string XmlNodePath::Text(pugi::xml_node node, std::string_view path) {
    const pugi::xml_node found = First(node, path);
    return found ? Text(found) : "";
}
