"""The round buttons of every screen. A button's size is its hit area."""

from kit import *

SWITCHED_OFF = mix(SLATE, LILAC, 0.45)
STRUCK_OUT = line(-20, -20, 20, 20, SWITCHED_OFF, 11) + line(-20, -20, 20, 20, WHITE, 5)
UP, DOWN = icon("chevron", rotate=-90, scale=1.15), icon("chevron", rotate=90, scale=1.15)
BULB = join(around(8, line(0, -27, 0, -31, WHITE, 4)), circle(0, -3, 16, WHITE), box(0, 14, 15, 16, WHITE, 5),
            heart(0, -3, 15, GOLD))
PUFF = stroke("M-23-7H6A8 8 0 1 0-1-18M-23 4H17A7 7 0 1 0 13-8M-23 15H4A6 6 0 1 1-1 24", WHITE, 5)

for name, size, colour, face in (
    ("Setting_Menu", 100, ROSE, icon("menu")),
    ("Setting_Home", 100, ROSE, icon("home")),
    ("Setting_Done", 100, LEAF, icon("tick")),
    ("Setting_Next", 100, LEAF, icon("next")),
    ("Setting_Replay", 100, GOLD, icon("replay")),
    ("Setting_SoundOn", 100, TEAL, icon("sound")),
    ("Setting_SoundOff", 100, SWITCHED_OFF, icon("mute")),
    ("Setting_MicOn", 100, TEAL, icon("microphone")),
    ("Setting_MicOff", 100, SWITCHED_OFF, icon("microphone") + STRUCK_OUT),
    ("IntroductionPopupSkip", 100, TEAL, icon("skip")),
    ("P10_HintBtn", 100, darken(GOLD, 0.06), BULB),
    ("CommonStory_Next", 92, LEAF, icon("next")),
    ("CommonNext", 72, TEAL, UP),
    ("CommonPrevious", 72, TEAL, DOWN),
    ("CommonUP", 72, TEAL, UP),
    ("CommonDOWN", 72, TEAL, DOWN),
    ("Commonback", 72, darken(GOLD, 0.06), icon("next", flip=True)),
    ("CommonPanelHideBTN", 62, BERRY, icon("cross")),
    ("Tick", 52, LEAF, icon("tick", scale=1.15)),
    ("RingThebell_Dark_BLOW", 140, TEAL, move(0, -11, PUFF, scale=0.8) + text("Blow", 0, 21, 19, WHITE)),
):
    sprite(f"{name}.png", size, size, round_button(size, colour, face))
