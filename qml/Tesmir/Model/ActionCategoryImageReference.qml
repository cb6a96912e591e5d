import QtQml 2.15
import Tesmir 1.0 as Tesmir

// The logo of an action script's category: the first list holding the whole category (compared
// without case) gives it; the unrecognised-script logo otherwise.
QtObject {
    property string category
    readonly property url icon: _logoOf(category)

    readonly property var _logos: [
        [["psn"], Tesmir.Logos.psnMinimal],
        [["grandma2", "gma2"], Tesmir.Logos.grandma2Minimal],
        [["ds100", "ds20", "d&b"], Tesmir.Logos.ds100Minimal],
        [["tesmirosc"], Tesmir.Logos.tesmiroscMinimal],
        [["osc"], Tesmir.Logos.oscMinimal],
        [["l-isa", "lisa", "l-acoustics", "l acoustics"], Tesmir.Logos.lisaMinimal],
        [["adm-osc", "adm", "admosc", "adm osc"], Tesmir.Logos.admOscMinimal],
        [["documentation", "doc", "example", "examples"], Tesmir.Logos.documentationMinimal],
        [["tesmir", "intern"], Tesmir.Logos.tesmirMinimal],
        [["grandma3", "gma3"], Tesmir.Logos.grandma3Minimal],
        [["coda", "coda audio", "space hub", "spacehub"], Tesmir.Logos.codaMinimal],
        [["eos", "etc"], Tesmir.Logos.eosMinimal],
        [["chamsys", "cham sys", "Magicq"], Tesmir.Logos.chamsysMinimal],
        [["smode"], Tesmir.Logos.smodeMinimal]
    ]

    function _logoOf(category) {
        const lowered = category.toLowerCase()
        for (const [words, logo] of _logos) {
            if (words.some(word => word.toLowerCase().localeCompare(lowered) === 0))
                return logo
        }
        return Tesmir.Logos.unknownScriptMinimal
    }
}
