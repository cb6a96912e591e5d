#pragma once

namespace tesmir {

// Registers the resource bundles of the QML module tree ":/Tesmir", in the order Tesmir,
// TesmirRes, TesmirGenerated, TesmirFonts (a static library registers its resources only when
// asked). Harmless to call again.
void registerTesmirResourceBundles();

} // namespace tesmir
