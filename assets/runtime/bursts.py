"""The particles that reward the player, and the stars behind the windows."""

from kit import *

sprite("Particle_Heart.png", 64, 64, heart(0, 0, 62, WHITE), glossy_heart(0, 0, 53, lighten(ROSE, 0.1)))
sprite("Particle_Star.png", 64, 64, glow(0, 0, 32, BUTTER, 0.7), star(0, 1, 25, WHITE), star(0, 1, 20, linear(BUTTER, GOLD)))
# These two are white, for any emitter to colour.
sprite("Particle_Sparkle.png", 64, 64, glow(0, 0, 24, WHITE, 0.7), sparkle(0, 0, 31))
sprite("Particle_Puff.png", 64, 64, glow(0, 0, 32, WHITE, 1))

# Both start wide and open fast, so that they frame what they celebrate instead of hiding it.
particles("PhaseCompleteParticle.plist", "Particle_Heart.png", count=420, duration=0.6, life=(2.2, 0.6),
          size=(36, 16), end_size=(26, 10), angle=(90, 180), speed=(340, 160), gravity=(0, -340), area=(560, 50),
          spin=(0, 30), end_spin=(0, 160), end_colour="#ffffff20", colour_variance=(0, 0.25, 0.3, 0))
particles("ToolCompleteParticle.plist", "Particle_Star.png", count=170, duration=0.12, life=(0.8, 0.2),
          size=(36, 12), end_size=(14, 6), speed=(330, 80), radial=-330, gravity=(0, -110), area=(14, 14),
          spin=(0, 60), end_spin=(0, 240), end_colour="#ffffff50")
particles("SkyParticle.plist", "Particle_Sparkle.png", count=110, life=(2.4, 1), size=2, end_size=(26, 10),
          speed=(2, 2), area=(640, 384), colour="#fff6d0", additive=True)
