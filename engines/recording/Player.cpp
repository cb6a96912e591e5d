/*
 * Makes the workers' registration call too, so either may be constructed first.
 */
#include "engines/recording/Player.h"

namespace tvex {

Player::Player(QObject* parent)
    : RecordPlayerFront(parent)
{
    registerPlayerMetaTypes();
}

Player::~Player() = default;

} // namespace tvex
