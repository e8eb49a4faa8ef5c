#include "engine/Content/YamlParser.h"

#include <yaml.h>

#include <unordered_set>

#include <fmt/format.h>

namespace Engine {

namespace {

class YamlParser {
public:
    YamlParser(const std::string& text, const std::string& file, std::vector<ContentError>& mistakes)
        : file(file), mistakes(mistakes) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    YamlParser(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    ContentNode::Ptr ParseFile() {
        Next(); // the start of the stream
        if (Next() == YAML_STREAM_END_EVENT) return std::make_shared<ContentNode>();
        Next();
        ContentNode::Ptr document = ParseValue(0);
        Next(); // the end of the document
        if (Next() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "a file holds one document");
        return document;
    }

private:
    static constexpr int MaxDepth = 64;

    yaml_event_type_t Next() {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            throw ContentError({&file, static_cast<int>(parser.problem_mark.line) + 1},
                               parser.problem ? parser.problem : "not YAML");
        }
        return event.type;
    }

    ContentPlace Here() const { return {&file, static_cast<int>(event.start_mark.line) + 1}; }

    std::string ScalarText() const {
        return {reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length};
    }

    ContentNode::Ptr ParseValue(int depth) {
        if (depth > MaxDepth) throw ContentError(Here(), "nested too deeply");
        auto node = std::make_shared<ContentNode>();
        node->place = Here();
        switch (event.type) {
        case YAML_SCALAR_EVENT: ParseScalar(*node); break;
        case YAML_SEQUENCE_START_EVENT: ParseList(*node, depth); break;
        case YAML_MAPPING_START_EVENT: ParseMap(*node, depth); break;
        default: throw ContentError(Here(), "aliases are not used here: inherit with 'base' instead");
        }
        node->items.shrink_to_fit();
        return node;
    }

    void ParseScalar(ContentNode& node) {
        node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        node.text = ScalarText();
        const bool null = !node.quoted && (node.text.empty() || node.text == "~" || node.text == "null");
        node.kind = null ? ContentNode::Kind::Null : ContentNode::Kind::Scalar;
        if (null) node.text.clear();
    }

    void ParseList(ContentNode& node, int depth) {
        node.kind = ContentNode::Kind::List;
        while (Next() != YAML_SEQUENCE_END_EVENT) {
            const int line = Here().line;
            node.items.push_back({"", ParseValue(depth + 1), line});
        }
    }

    void ParseMap(ContentNode& node, int depth) {
        node.kind = ContentNode::Kind::Map;
        std::unordered_set<std::string> keys;
        while (Next() != YAML_MAPPING_END_EVENT) {
            const ContentPlace place = Here();
            if (event.type != YAML_SCALAR_EVENT) throw ContentError(place, "a key must be text");
            std::string key = ScalarText();
            Next();
            ContentNode::Ptr value = ParseValue(depth + 1);
            if (keys.insert(key).second) {
                node.items.push_back({std::move(key), std::move(value), place.line});
            } else {
                mistakes.emplace_back(place, fmt::format("'{}' is given twice", key));
            }
        }
    }

    const std::string& file;
    std::vector<ContentError>& mistakes;
    yaml_parser_t parser{};
    yaml_event_t event{};
};

} // namespace

ContentNode::Ptr ParseYaml(const std::string& text, const std::string& file, std::vector<ContentError>& mistakes) {
    return YamlParser(text, file, mistakes).ParseFile();
}

} // namespace Engine
