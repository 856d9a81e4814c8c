"""The dress-up."""

from pack.sound import MARIA, voices

voices(MARIA, "So help me to select some beautiful outfit and ornaments for me.mp3",
       "Select a beautiful dress.mp3", "Choose a pair of lovely shoes.mp3",
       "Select a cool hand bracelet.mp3")
voices(MARIA, "Classic choice!!.mp3", "Hmm...Looking Fancy!!.mp3", "It's looking so good.mp3",
       "Excellent Selection.mp3", cheer=True)
