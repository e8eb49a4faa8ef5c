/*
 * Declares the recursive builder of a template's object tree, which writes the components it makes
 * into a list owned by the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Content/ContentDatabase.h"

namespace Engine {

/// Makes the objects and components of one template. Their fields are filled afterwards, when all of them exist.
class TemplateBuilder {
public:
    // Both arguments are kept as references, so they must outlive the builder.
    TemplateBuilder(ContentDatabase& database, std::vector<ContentDatabase::Unfilled>& unfilled)
        : database(database), unfilled(unfilled) {}

    SceneObject& Build(const ContentNode& entry, const std::string& name);

private:
    // Where an object is built. A null `parent` marks the root; `parameters` is borrowed from a
    // caller's frame.
    struct Position {
        SceneObject* parent = nullptr;
        const ContentParameters* parameters = nullptr;
        int depth = 0;
    };

    SceneObject& BuildObject(const ContentNode& node, const std::string& name, Position position);
    void BuildChild(const ContentNode::Item& child, Position position);
    void BuildComponent(SceneObject& object, const ContentNode::Item& item, const ContentParameters& parameters);
    void ReadProperty(SceneObject& object, const std::string& key, const ContentNode& value);

    ContentDatabase& database;
    std::vector<ContentDatabase::Unfilled>& unfilled;
    // Counts over the whole recursion and is not reset.
    int objectCount = 0;
};

} // namespace Engine
