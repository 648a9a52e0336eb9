#ifndef HEADLESS_PLUGIN_IDS_H
#define HEADLESS_PLUGIN_IDS_H

#include "c4d.h"

// The plug-ins' tag ids and the container ids of their tags that the demo and
// the host's own tests set and press: the host knows them only as numbers.
namespace headless {

namespace quellary {
constexpr LONG kBaseTag = 1016469;
constexpr LONG kTargetTag = 1016470;
constexpr LONG kControllerTag = 1016471;
constexpr LONG kRecordButton = 1100;
constexpr LONG kTargetBaseLink = 1103;
constexpr LONG kMorphPosition = 1001;
constexpr LONG kAddTarget = 1002;
constexpr LONG kBlendMode = 1005;
constexpr LONG kFirstBlock = 1100;  // link, position, strength, easing type and amount, delete
}  // namespace quellary

namespace torsandi {
constexpr LONG kTargetTag = 1007267;
constexpr LONG kLimitTag = 1007324;
constexpr LONG kApplyTag = 1007326;
constexpr LONG kSplineTag = 1009197;
constexpr LONG kDistanceTag = 1009199;

constexpr LONG kTargetLink = 1006;
constexpr LONG kLimitPositionX = 1016;  // type, mode, minimum, maximum
constexpr LONG kApplySourceLink = 1002;
constexpr LONG kApplyPositionY = 1057;  // switch, source channel, mode, factor
constexpr LONG kApplyRotationH = 1008;
constexpr LONG kDistanceLink1 = 1002;
constexpr LONG kDistancePositionX = 1016;
constexpr LONG kDistancePositionFollowX = 1015;
constexpr LONG kSplinePointIndex = 1005;
constexpr LONG kSplineLinks[] = {1002, 1003, 1004};  // point, right and left tangent drivers
}  // namespace torsandi

namespace brimwick {
constexpr LONG kNamedStructureTag = 1007271;
constexpr LONG kLayerStorageTag = 1007268;
constexpr LONG kPoseStorageTag = 1009198;
constexpr LONG kPoseJointTag = 1007327;
constexpr LONG kBlockVisibilityTag = 1007269;
constexpr LONG kBlockFoldingTag = 1007270;
constexpr LONG kCommentaryTag = 1007272;

constexpr LONG kStructureNames = 1000;
constexpr LONG kLayerCount = 1000;
constexpr LONG kFirstLayerEntry = 1100;
constexpr LONG kPoseEntryCount = 1001;
constexpr LONG kFirstPoseEntry = 1100;
constexpr LONG kJointName = 1000;
constexpr LONG kFirstJointSwitch = 1001;  // + the channel: 0-2 position, 3-5 rotation, 6-8 scale

// The commands that open the dialogs, whose ids the dialogs are opened with.
constexpr LONG kNamedStructureDialog = 1007323;
constexpr LONG kUnicodeNameDialog = 1016468;
constexpr LONG kPoseDialog = 1007262;
constexpr LONG kLayerDialog = 1007325;
}  // namespace brimwick

}  // namespace headless

#endif
