/*
 * Finds elements by path and gathers their text. First and All share one search, Visit, and differ
 * only in the callback: it returns false to stop at the first match or true to go on collecting.
 */
#include "score/DrawSymbol/XmlNodePath.h"

// Each call handles one step of the path and recurses for the rest: "part/measure" looks for
// "part" here and for "measure" inside each match. The recursion is therefore as deep as the path,
// not as the document.
template <typename Found>
bool XmlNodePath::Visit(pugi::xml_node node, std::string_view path, Found& found) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || step != child.name()) {
            continue;
        }
        const bool goOn = slash == std::string_view::npos
                              ? found(child)
                              : Visit(child, path.substr(slash + 1), found);
        // The stop is passed up through all levels, otherwise the outer loops would go on and a
        // later match would replace the first.
        if (!goOn) {
            return false;
        }
    }
    return true;
}

pugi::xml_node XmlNodePath::First(pugi::xml_node node, std::string_view path) {
    pugi::xml_node first;
    auto takeFirst = [&first](pugi::xml_node element) {
        first = element;
        return false;
    };
    Visit(node, path, takeFirst);
    return first;
}

std::vector<pugi::xml_node> XmlNodePath::All(pugi::xml_node node, std::string_view path) {
    std::vector<pugi::xml_node> all;
    auto collect = [&all](pugi::xml_node element) {
        all.push_back(element);
        return true;
    };
    Visit(node, path, collect);
    return all;
}

std::string XmlNodePath::Text(pugi::xml_node node) {
    // Most elements hold one piece of text and nothing else.
    if (!node.first_child()) {
        return Trim(node.value());
    }
    // An element's own value comes before its children in the document.
    std::string text = node.value();
    // Walks the subtree without recursion: a hostile file may nest elements deeply.
    for (pugi::xml_node current = node.first_child(); current;) {
        // Comments and processing instructions add nothing to the text.
        const pugi::xml_node_type type = current.type();
        if (type == pugi::node_element || type == pugi::node_pcdata || type == pugi::node_cdata) {
            text += current.value();
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor that has a next sibling. Halting
        // at node itself keeps the walk from running on into the elements that follow it.
        while (current && current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (!current || current == node) {
            break;
        }
        current = current.next_sibling();
    }
    return Trim(text);
}

// Exactly the four characters that XML counts as white space, whatever the locale.
bool XmlNodePath::IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string XmlNodePath::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string XmlNodePath::Text(pugi::xml_node node, std::string_view path) {
    const pugi::xml_node found = First(node, path);
    return found ? Text(found) : "";
}
