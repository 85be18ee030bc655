/*
 * The out-of-line virtual destructor of the abstract command target.
 */
#include "objects/object.h"

Object::~Object() = default;
