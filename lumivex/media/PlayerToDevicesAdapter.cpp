/*
 * Leaves the change of player to the shared base, handing it the stored pointer and the signal of
 * the typed property.
 */
#include "lumivex/media/PlayerToDevicesAdapter.h"

namespace lumivex {

PlayerToDevicesAdapter::PlayerToDevicesAdapter(QObject* parent)
    : AbstractPlayerToDevicesAdapter(parent)
{
}

PlayerToDevicesAdapter::~PlayerToDevicesAdapter() = default;

bool PlayerToDevicesAdapter::setPlayer(Player* player)
{
    return replacePlayer(_player, player, &PlayerToDevicesAdapter::playerChanged);
}

} // namespace lumivex
