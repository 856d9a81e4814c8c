#pragma once

#include "engine/scene/node.h"

/// The stock sounds and motions with which the game answers the player.
namespace kh {

/// A tap on a button or an item.
void TapSound();
/// Picking something up.
void TapButtonSound();
/// A tap on a category or a tool of a panel, and on one of a category's choices.
void playCategoryTap();
void playChoiceTap();
/// Not this one.
void playWrongChoice();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
/// One of four sparkles.
void PlaySparkle();

/// The action tag of ScaleInOutEffect(node) and ScaleInOutEffectOnce.
inline constexpr int kAttentionPulseTag = 5556;

/// A tapped button's bounce to 1.1 times `restScale` and back, in 0.4 s.
void TapEffect(Node& node, float restScale = 1);
/// Pulses between scale 1.1 and 1, once a second, until stopped.
void ScaleInOutEffect(Node& node);
/// One such pulse, in 0.4 s.
void ScaleInOutEffectOnce(Node& node);
/// After `delaySeconds`, pulses by 0.1 from the scale the node has now, until its actions are stopped.
/// Does nothing while one of the two pulses above runs; carries no tag itself.
void ScaleInOutEffect(Node& node, float delaySeconds);

/// Does nothing.
inline void efffet_Of_All_Phase(Node& /*first*/, Node& /*second*/, int /*kind*/) {}

/// After the delay, springs to `point` in 1 s.
void MoveToPositionEffect(Node& node, Vec2 point, float delaySeconds);
/// After the delay the tool glides to `point` in 1 s, and there gives way to its picture in the panel.
void ToolBackToPositionEffect(Node& tool, Node& panelPicture, Vec2 point, float delaySeconds);

}  // namespace kh
