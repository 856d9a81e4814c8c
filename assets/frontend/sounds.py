"""The title, the level map, the idle prompts, and the lines that open and close chapters."""

from pack.sound import (ALBERT, MARIA, NARRATOR, Drum, Instrument, backing, drum, drums, effect,
                        melody, notes, tone, tune, voice, voices, whoosh)
from shared import love_theme

voice("kindleheart.mp3", MARIA, "Kindleheart!", 2.5)
effect("tap button.mp3", drum(Drum.HIGH_BLOCK), tone(0.08, 600, to=1100).db(-3), seconds=0.2, db=-3)
effect("level popup up in.mp3", whoosh(0.25, 500, 2600),
       notes(Instrument.MARIMBA, "G4 C5 E5 G5", step=0.06).db(4), seconds=0.48)

tune("main screen music.mp3", 100, love_theme.CHORDS,
     melody(Instrument.FLUTE, love_theme.QUESTION + love_theme.ANSWER),
     melody(Instrument.GLOCKENSPIEL, love_theme.ANSWER, first_bar=9, octave=1, db=-9, pan=20),
     melody(Instrument.HORN, love_theme.ANSWER_COUNTERPOINT, first_bar=9, db=-5, pan=15),
     backing(Instrument.HARP, "12345432", "E3", pan=-30),
     backing(Instrument.SLOW_STRINGS, "C", db=-10, pan=30),
     backing(Instrument.UPRIGHT_BASS, "R--RF---", db=-3),
     drums(Drum.SHAKER, "x.xxx.xx", bars=(5, 16), db=-18),
     drums(Drum.TRIANGLE, "x...", bars=(9, 16), db=-18),
     transpose=2)

SETTING_OUT = """c2 eg e2 c2 | A2 cf a4 | g2 eg c'2 g2 | d2 Bd g4 |
                 c2 eg e2 c2 | A2 cf a3 f | g2 fd B2 d2 | c4 z4"""
WINDING_ROAD = """e3 c A2 ce | g3 e B4 | a3 f c2 fa | g6 e2 |
                  f2 ed A2 d2 | e2 dc A2 c2 | d2 ^f2 a2 ^f2 | g2 f2 d2 B2"""
tune("level screen music.mp3", 112,
     "C | F | C | G | C | F | G7 | C | Am | Em | F | C | Dm | Am | D7 | G7",
     melody(Instrument.MARIMBA, SETTING_OUT),
     melody(Instrument.CLARINET, WINDING_ROAD, first_bar=9),
     backing(Instrument.NYLON_GUITAR, "..CC..C-", pan=-25),
     backing(Instrument.PIZZICATO, "1323", "C4", bars=(9, 16), pan=30),
     backing(Instrument.UPRIGHT_BASS, "R.F.", db=-3),
     drums(Drum.SHAKER, "xxxxxxxx", db=-18), drums(Drum.TAMBOURINE, ".x.x", bars=(9, 16)))

# Calling an idle player back
voices(MARIA, "Hey are you there_.mp3", "What are you waiting for_.mp3",
       "Are you sleeping or what_.mp3", "Please come back.mp3")
voices(MARIA, "Come on.mp3", "Hey! Let's play.mp3", "Start playing.mp3", cheer=True)

# Introductions, in the order of the chapters
voice("Oh my god!! What have I done to my bedroom__ Let me clean up this.mp3", MARIA,
      "Oh my god!! What have I done to my bedroom?? Let me clean up this room first. Give "
      "me a hand to clean up this bedroom.", 7.88)
voice("Alright!! Now I need to invite Albert for tomorrow. But where is my phone_ .mp3", MARIA,
      "Alright!! Now I need to invite Albert for tomorrow. But where is my phone? I think I "
      "have misplaced my phone somewhere. Please help me to find my phone.", 10.28)
voice("Oh my god!! Look at my phone. It's so dirty. How can I use it_ .mp3", MARIA,
      "Oh my god!! Look at my phone. It's so dirty. How can I use it? I need to text "
      "Albert. For that, I need to clean up my phone. Can you help me, please?", 12.06)
voice("Finally, my phone is ready for the use. Let me chat with Albert. I hope.mp3", MARIA,
      "Finally, my phone is ready for the use. Let me chat with Albert. I hope he will say "
      "yes to my invitation.", 7.28)
voice("Now I need to decorate my bedroom. Decorations of this.mp3", MARIA,
      "Now I need to decorate my bedroom. Decorations of this room will show my feelings "
      "for Albert. Please help me to decorate my bedroom.", 8.09)
voice("Today I am going to share my feelings. I must look pretty at that time.mp3", MARIA,
      "Today I am going to share my feelings. I must look pretty at that time. Face spa "
      "will be great. Hey!! Show me your fabulous skills in face spa.", 11.04)
voice("Makeup always makes my look so gorgeous. Albert is going .mp3", MARIA,
      "Makeup always makes my look so gorgeous. Albert is going to be crazy when he will "
      "see me. Please help to make some glamorous choices for makeup.", 10.02)
voice("Now the last thing left is dress up. I need a beautiful dress up.mp3", MARIA,
      "Now the last thing left is dress up. I need a beautiful dress up for valentine day. "
      "So help me to select some beautiful outfit and ornaments for me.", 10.65)
voice("Oh, I am really confused about this kind of selection.mp3", ALBERT,
      "Oh, I am really confused about this kind of selection. Please help me to select a "
      "lovely bouquet and a beautiful cake.", 8.17)
voice("12 Mini Game_1.mp3", NARRATOR,
      "Albert left for Maria's home. He is in his car. Help him to cross the traffic "
      "without any accident.", 6.55)
voice("12 Mini Game_2.mp3", NARRATOR,
      "Be aware of spikes. Spikes will make his car punctured and He will be late.", 4.85)
voice("13 Car Parking.mp3", NARRATOR,
      "Albert has reached to Maria's apartment. Help him to park his car in the right "
      "place.", 5.35)
voice("14 Welcome To The Party.mp3", NARRATOR,
      "Albert has parked his car and heading to the door and Maria is too excited to "
      "welcome him. Let's see what happens next.", 7.62)
voice("Albert, let me help you to find the candles.mp3", MARIA, seconds=2.75)
voice("I and Albert are about to start dining. Let me fix the menu for us.mp3", MARIA,
      "I and Albert are about to start dining. Let me fix the menu for us. I bet Albert "
      "will love the dinner menu. So please help me to select some tasty dishes for us.", 11.72)
voice("Today I am going to commit my feelings for her or else I will always.mp3", ALBERT,
      "Today I am going to commit my feelings for her, I will always regret that I didn't "
      "share my feelings.", 7.6)
voice("Let's dance Albert. I want to dance with you. We'll do couple dance.mp3", MARIA,
      "Let's dance Albert. I want to dance with you. We'll do couple dance. Come on, dance "
      "with me.", 7.31)
voice("Let's capture our first valentine day moments with different lovely poses.mp3", MARIA,
      "Let's capture our first valentine day moments with different lovely poses. I want to "
      "make this night memorable.", 8.33)

# Completions, in the order of the chapters
voice("Oh wow!! You have made my bedroom totally clean. It's looking perfect.mp3", MARIA,
      "Oh wow!! You have made my bedroom totally clean. It's looking perfect. Thank you so "
      "much.", 8.17)
voice("Now It's looking beautiful. Everything is in its right place. Thanks for your help.mp3",
      MARIA,
      "Now It's looking beautiful. Everything is in its right place. Thank you for your "
      "help.", 5.64)
voice("Wow!! My phone is looking fantastic. You did it really well. Thank you so much.mp3",
      MARIA, seconds=6.4)
voice("Wow!! Albert is going to come tomorrow. We'll have lots of fun.mp3", MARIA, seconds=4.83)
voice("Oh wow!! This room is looking so amazing. I loved it.mp3", MARIA,
      "Oh wow!! This room is looking so amazing. I loved it. Thank you so much.", 6.08)
voice("Oh wow!! My face is looking so pretty. You were amazing at face spa.mp3",
      MARIA, seconds=6.11)
voice("Wow!!..I am looking so gorgeous. I must say you have made .mp3", MARIA,
      "Wow!!..I am looking so gorgeous. I must say you have made some great selections for "
      "makeup.", 7.6)
voice("Wonderful!! This dress up suits me perfectly. You have.mp3", MARIA,
      "Wonderful!! This dress up suits me perfectly. You have selected the best choices for "
      "me. Thank you.", 7.65)
voice("Thank you so much. Now I will go to purchase a cake.mp3", ALBERT,
      "Thank you so much. Now I will go to buy a cake and bouquet for Maria.", 4.88)
voice("Thanks for the wonderful choice!! Now let me reach to Maria's home.mp3", ALBERT,
      "Thanks for the wonderful choice!! Now let me go to Maria's home. Maria will be "
      "waiting for me.", 6.3)
voice("Finally!! Thank you so much for the help. Now I will drive to Maria's home.mp3",
      ALBERT, seconds=6.32)
voice("Ahaa...It sounds like he's here. Am I looking okay or not_ .mp3", MARIA,
      "Ahaa...It sounds like he's here. Am I looking okay or not? Oh, God!! I am feeling so "
      "excited today.", 7.26)
voice("Oh!! Maria is scared of darkness. I need to repair that short circuit.mp3",
      ALBERT, seconds=5.87)
voice("Thank you so much!! Lights came back, it's like my life came back.mp3", MARIA,
      "Thank you so much!! Lights came back, it's like my life came back. Hahaha", 6)
voice("I hope all the things go well today. He will definitely understand.mp3", MARIA,
      "I hope all the things go well today. He will definitely understand my feelings from "
      "these preparations.", 6.68)
voice("Dinner was great!! I enjoyed my dinner with Albert. Now let me take him .mp3", MARIA,
      "Dinner was great!! I enjoyed my dinner with Albert. Now let me take him to my room "
      "which is decorated beautifully.", 7.46)
voice("Oh My Goodness!! Albert proposed me. We both love each other.mp3", MARIA,
      "Oh My Goodness!! Albert proposed me. We both love each other. That's perfect. Thank "
      "you god.", 4.7)
voice("This was the most romantic dance. I thoroughly enjoyed it.mp3", ALBERT,
      "That was the most romantic dance. I thoroughly enjoyed it.", 6.08)
voice("Wow!! We are looking a beautiful couple.mp3", MARIA,
      "Wow!! We are looking a beautiful couple. Thank you so much for capturing these "
      "magical moments.", 6.99)
