#pragma once

#include "platform/records/movements.h"

/// What a list does to a movement's standing. The server tests each condition again on the locked row, and a refusal
/// or a failure is shown to the user.
namespace qarvo {

void postMovement(const INTransHdr& movement);
/// Does nothing if the movement is no longer posted.
void unpostMovement(INTransHdr& movement);

/// The stock side and the production side, both or neither.
void voidMaterialMovement(const INTransHdr& movement);
void voidToolMovement(const INTransHdr& movement);

} // namespace qarvo
