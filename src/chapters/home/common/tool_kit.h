/*
 * Defines a duster, a mop and a broom as constants, each a RubTool record with its own list of
 * pictures. A chapter puts the ones it needs into its tool table and adds what depends on the
 * room, such as icon positions and stains. Changing a record here therefore changes the tool in
 * every chapter that uses it.
 */
#pragma once

#include "chapters/home/common/cleaning_tools.h"

/// The tools that Maria's home is cleaned with.
namespace kh {

inline constexpr std::string_view kDusterPictures[] = {"Ph2_MoveTool_1.png", "Ph2_MoveTool_12.png"};
// The sound and its seconds differ from tool to tool, so replace them as a pair.
inline constexpr RubTool kDuster{.icon = "Ph2_PanelTool_1.png",
                                 .pictures = kDusterPictures,
                                 .grip = {0.2, 0.2},
                                 .ghostSweep = 20,
                                 .reach = {75, 100},
                                 .strength = 5,
                                 .sound = "duster clean.mp3",
                                 .soundSeconds = 2.17f,
                                 .advice = "Use duster & clean up the dust and webs.mp3"};

inline constexpr std::string_view kMopPictures[] = {"Ph2_MoveTool_2.png", "Ph2_MoveTool_22.png",
                                                    "Ph2_MoveTool_23.png"};
// The mop alone names a finish; the duster and the broom take the default of RubTool.
inline constexpr RubTool kMop{.icon = "Ph2_PanelTool_2.png",
                              .pictures = kMopPictures,
                              .grip = {0.1, 0.9},
                              .ghostSweep = 60,
                              .reach = {90, -225},
                              .strength = 5,
                              .sound = "mop.mp3",
                              .soundSeconds = 1.7f,
                              .advice = "Clean water from the floor.mp3",
                              .finish = RubTool::Finish::OneBurst};

inline constexpr std::string_view kBroomPictures[] = {"Ph2_MoveTool_3.png", "Ph2_MoveTool_32.png"};
// The x of the reach is negative here, while the other two tools have a positive one.
inline constexpr RubTool kBroom{.icon = "Ph2_PanelTool_3.png",
                                .pictures = kBroomPictures,
                                .grip = {0.9, 0.9},
                                .ghostSweep = 40,
                                .reach = {-40, -265},
                                .strength = 3,
                                .sound = "broom stick.mp3",
                                .soundSeconds = 0.9f,
                                .advice = "Remove Dirt From the Floor.mp3"};

}  // namespace kh
