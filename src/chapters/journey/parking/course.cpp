/*
 * Builds the car at the start of the route, with its front light and tyres as children that move
 * and turn with it.
 */
#include "chapters/journey/parking/course.h"

#include "runtime/factories.h"

namespace kh::parking {

Sprite& addCar(Node& parent) {
  Sprite& car = createSprite(parent, "P13_PlayerCar.png", kStart, 2);
  createSprite(car, "P13_PlayerCar_Front-Light.png", {35, 152.37}, 2);
  for (const float x : {8.04f, 62.96f}) createSprite(car, "P13_PlayerCar_Tire.png", {x, 126.41}, -2);
  return car;
}

}  // namespace kh::parking
