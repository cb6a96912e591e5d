// Tesmir contributors
// MIT License
// Name : Enabled param
// Category : Documentation
// Description : The enabled property of a parameter
// Version : 1

// A parameter's `enabled` says whether the operator can edit it: here the offset can be edited
// only while its switch is on.
var useOffset = action.addBool({ name: "useOffset", description: "Whether the offset applies", value: false, useSwitch: true });
var offset = action.addDouble({ name: "offset", description: "The offset in metres, editable while useOffset is on",
    value: 0, from: -10, to: 10, enabled: false });

useOffset.onChange(function (on) {
    offset.enabled = on;
    console.log("offset " + (on ? "enabled" : "disabled"));
});

action.onEnable(function () {
    offset.enabled = useOffset.value;
    console.log("offset " + (offset.enabled ? offset.value : "not used"));
});
