#pragma once

#include "lumivex/ICamera.h"

namespace lumivex {

// The distortion structs of every camera table share their field names: one reading for all.
template <class Distortion>
void readDistortion(ICamera& camera, const Distortion& d)
{
    camera.setIntrinsicDistortionK1(d.k1());
    camera.setIntrinsicDistortionK2(d.k2());
    camera.setIntrinsicDistortionP1(d.p1());
    camera.setIntrinsicDistortionP2(d.p2());
    camera.setIntrinsicDistortionK3(d.k3());
}

template <class DistortionExtra>
void readDistortionExtra(ICamera& camera, const DistortionExtra& e)
{
    camera.setIntrinsicDistortionK4(e.k4());
    camera.setIntrinsicDistortionK5(e.k5());
    camera.setIntrinsicDistortionK6(e.k6());
    camera.setIntrinsicDistortionS1(e.s1());
    camera.setIntrinsicDistortionS2(e.s2());
    camera.setIntrinsicDistortionS3(e.s3());
    camera.setIntrinsicDistortionS4(e.s4());
    camera.setIntrinsicDistortionTauX(e.tau_x());
    camera.setIntrinsicDistortionTauY(e.tau_y());
}

} // namespace lumivex
