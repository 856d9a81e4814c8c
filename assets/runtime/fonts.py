"""Free faces under the names the game asks for."""

from pack import font

font("CooperBlackStd.ttf", "Caprasimo")
font("CooperBlackStd.otf", "Caprasimo")
font("arialbd.ttf", "LiberationSans-Bold")
font("arialbd_0.ttf", "LiberationSans-Bold")

# Stand-ins for system fonts that the machine may lack.
font("Arial.ttf", "LiberationSans-Regular")
font("Adobe Arabic.ttf", "LiberationSans-Regular")
font("Arial Rounded MT Bold.ttf", "LiberationSans-Bold")
font("Fallback.ttf", "LiberationSans-Bold")
