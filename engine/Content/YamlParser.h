#pragma once

#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"

namespace Engine {

/// Parses one file. `file` must outlive the nodes. A repeated key is added to `mistakes`; anything worse throws a
/// `ContentError`.
ContentNode::Ptr ParseYaml(const std::string& text, const std::string& file, std::vector<ContentError>& mistakes);

} // namespace Engine
