#pragma once

namespace Engine {}

/// The framework's areas. They are inline, so a class is named by its area once, where it is declared.
namespace Velmora {
using namespace Engine;

inline namespace Advertising {}
inline namespace AnalyticsSystem {}
inline namespace AssetLoading {}
inline namespace Attributes {}
inline namespace Backend {}
inline namespace BakedSkinMesh {}
inline namespace Collections {}
inline namespace Common {}
inline namespace Core {}
inline namespace DataStorageSystem {}
inline namespace DataType {}
inline namespace DebugUtils {}
inline namespace EditorUtils {}
inline namespace Events {}
inline namespace Feedbacks {}
inline namespace FiniteStateMachine {}
inline namespace GraphicsSystem {}
inline namespace GuidReferences {}
inline namespace Inputs {}
inline namespace LevelSystem {}
inline namespace Missions {}
inline namespace Notifications {}
inline namespace ObjectPooling {}
inline namespace Offlines {}
inline namespace RemoteConfigs {}
inline namespace Sequences {}
inline namespace Shaders {}
inline namespace Times {}
inline namespace UI {}
inline namespace Utils {}
inline namespace Variables {}
} // namespace Velmora
