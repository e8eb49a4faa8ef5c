/*
 * Turns YAML text into a tree of content nodes by pulling events from libyaml one at a time.
 * `Next` replaces the current event, and the parse methods recurse over it: each begins with the
 * first event of its value in place and leaves the last one there. This contract keeps lists, maps
 * and the file level in step. A syntax error is thrown with its line after `Reworded` has put it
 * in plainer words, whereas a repeated key is only noted and parsing goes on.
 */
#include "engine/Content/YamlParser.h"

#include <yaml.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

namespace Engine {

namespace {

/// What the parser stopped at, in a designer's words: where the mistake is and how YAML wants it written.
std::string Reworded(const yaml_parser_t& parser, const std::string& text) {
    // The branches below compare libyaml's own English messages. One that matches none of them
    // falls to the last line, which quotes it as it is, so a changed wording there costs clarity
    // but not the error.
    const std::string problem = parser.problem ? parser.problem : "";
    const std::string context = parser.context ? parser.context : "";
    const std::size_t at = parser.problem_mark.index;
    const char found = at < text.size() ? text[at] : '\0';
    // libyaml counts lines from 0, and people count from 1.
    const int line = static_cast<int>(parser.problem_mark.line) + 1;
    const int opened = static_cast<int>(parser.context_mark.line) + 1;
    // A tab is found where the parser looks for the next token, or it breaks the indentation it measures.
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    // The search starts one before the mark, so a mark on a line break belongs to the line it
    // ends. In "a: b\n\tc: d" a mark at 5 finds the break at 4; the indent starts at 5 and is
    // empty, so the tab found there counts as indentation.
    const std::size_t indentStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    const std::string_view indent = std::string_view(text).substr(indentStart, std::min(at, text.size()) - indentStart);
    // Comes before the other cases, as a tab in the indentation can surface as several different
    // problems.
    if (problem.find("tab") != std::string::npos ||
        (found == '\t' && indent.find_first_not_of(" \t") == std::string::npos))
        return fmt::format("a tab in the indentation at line {}: YAML indents with spaces", line);
    if (problem == "found character that cannot start any token") {
        if (found == '\t') return fmt::format("a tab at line {}: YAML separates with spaces", line);
        return fmt::format("'{}' cannot begin a value at line {}: put the text in quotes", found, line);
    }
    if (problem == "mapping values are not allowed in this context")
        return fmt::format("a ': ' within a text at line {}: put the text in quotes, or give the key a line of its own",
                           line);
    // The context mark is where the surrounding list or map began, which gives the second line
    // number.
    if (problem == "did not find expected key" || problem == "did not find expected '-' indicator")
        return fmt::format(
            "line {} is indented unlike the lines above it, from line {}: line up the keys of one map, "
            "and the '- ' items of one list",
            line, opened);
    if (problem == "block sequence entries are not allowed in this context")
        return fmt::format("a '- ' item at line {} where a value is wanted: give it a line of its own below its key",
                           line);
    if (problem == "could not find expected ':'")
        return fmt::format("a key without its ':' at line {}, or a text that runs on from line {} unquoted", line,
                           opened);
    if (problem.starts_with("did not find expected ',' or")) {
        // The bracket that libyaml expected tells which kind was opened: '}' means a map in
        // braces, anything else a list in brackets.
        const char closing = problem.find("'}'") != std::string::npos ? '}' : ']';
        return fmt::format(
            "the '{}' opened at line {} is not closed with '{}' before line {}, or lacks a ',' "
            "between two items",
            closing == '}' ? '{' : '[', opened, closing, line);
    }
    // The context tells an open quote from other texts that end too soon.
    if (problem == "found unexpected end of stream" && context.find("quoted") != std::string::npos)
        return fmt::format("the quote opened at line {} is never closed", opened);
    if (problem.find("unknown escape") != std::string::npos)
        return fmt::format(
            "an unknown escape in the text in double quotes at line {}: write a backslash as '\\\\', "
            "or use single quotes",
            line);
    if (problem.find("UTF-8") != std::string::npos || problem.find("control characters") != std::string::npos)
        return fmt::format("line {} holds bytes that are not text: save the file as UTF-8", line);
    if (problem == "found undefined tag handle" || problem == "did not find expected tag URI")
        return fmt::format("'!' cannot begin a value at line {}: put the text in quotes", line);
    if (problem.empty()) return "this is not YAML";
    return fmt::format("this is not YAML at line {}: {}", line, problem);
}

// Owns the libyaml parser and its current event for the length of one parse.
class YamlParser {
public:
    YamlParser(const std::string& text, const std::string& file, std::vector<ContentError>& mistakes)
        : text(text), file(file), mistakes(mistakes) {
        yaml_parser_initialize(&parser);
        // libyaml reads from this memory without copying it, so the text must stay alive and
        // unchanged until parsing ends.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    // A copy would free the same libyaml buffers a second time.
    YamlParser(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    ContentNode::Ptr ParseFile() {
        Next(); // the start of the stream
        // A file that is empty or holds only comments has no document, so it gives a default node.
        if (Next() == YAML_STREAM_END_EVENT) return std::make_shared<ContentNode>();
        Next();
        // The event before this one opened the document; the current one begins its top value.
        ContentNode::Ptr document = ParseValue(0);
        Next(); // the end of the document
        // Another document would begin here instead of the end of the stream.
        if (Next() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "a file holds one document");
        return document;
    }

private:
    // Bounds the recursion, so that deeply nested content gives an error instead of exhausting the
    // stack. The top value has depth 0.
    static constexpr int MaxDepth = 64;

    // Frees the previous event first, so anything still needed from it must be copied before the
    // call.
    yaml_event_type_t Next() {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            throw ContentError({&file, static_cast<int>(parser.problem_mark.line) + 1}, Reworded(parser, text));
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
        // Aliases end up here as values; as a key, one is turned away in `ParseMap`.
        default: throw ContentError(Here(), "aliases are not used here: inherit with 'base' instead");
        }
        node->items.shrink_to_fit();
        return node;
    }

    void ParseScalar(ContentNode& node) {
        // Every style but the plain one counts as quoted, including block texts written with | or
        // >.
        node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        node.text = ScalarText();
        // Only plain text can be null, so '~' in quotes stays text, and so does an empty pair of
        // quotes.
        const bool null = !node.quoted && (node.text.empty() || node.text == "~" || node.text == "null");
        node.kind = null ? ContentNode::Kind::Null : ContentNode::Kind::Scalar;
        if (null) node.text.clear();
    }

    void ParseList(ContentNode& node, int depth) {
        node.kind = ContentNode::Kind::List;
        while (Next() != YAML_SEQUENCE_END_EVENT) {
            // Taken before `ParseValue` moves on to later events.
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
            // Copied out now, since the next call frees the event that holds it.
            std::string key = ScalarText();
            Next();
            // Parsed even when the key turns out to be repeated, because its events must be used
            // up before the next key.
            ContentNode::Ptr value = ParseValue(depth + 1);
            if (keys.insert(key).second) {
                node.items.push_back({std::move(key), std::move(value), place.line});
            } else {
                // The first value given for a key is kept and the later one dropped. `key` is
                // still intact here, as it is moved from only in the other branch.
                mistakes.emplace_back(place, fmt::format("'{}' is given twice", key));
            }
        }
    }

    const std::string& text;
    const std::string& file;
    std::vector<ContentError>& mistakes;
    yaml_parser_t parser{};
    // Starts zeroed, so the first `Next`, or the destructor, may delete it before any event was
    // read.
    yaml_event_t event{};
};

} // namespace

ContentNode::Ptr ParseYaml(const std::string& text, const std::string& file, std::vector<ContentError>& mistakes) {
    return YamlParser(text, file, mistakes).ParseFile();
}

} // namespace Engine
