#pragma once

#include "lumivex/ICamera.h"

#include "common/PositiveZero.h"

namespace lumivex {

// The distortion structs of every camera table share their field names: one reading for all. A
// stored negative zero reads as zero (see common::positiveZero).
template <class Distortion>
void readDistortion(ICamera& camera, const Distortion& d)
{
    camera.setIntrinsicDistortionK1(common::positiveZero(d.k1()));
    camera.setIntrinsicDistortionK2(common::positiveZero(d.k2()));
    camera.setIntrinsicDistortionP1(common::positiveZero(d.p1()));
    camera.setIntrinsicDistortionP2(common::positiveZero(d.p2()));
    camera.setIntrinsicDistortionK3(common::positiveZero(d.k3()));
}

template <class DistortionExtra>
void readDistortionExtra(ICamera& camera, const DistortionExtra& e)
{
    camera.setIntrinsicDistortionK4(common::positiveZero(e.k4()));
    camera.setIntrinsicDistortionK5(common::positiveZero(e.k5()));
    camera.setIntrinsicDistortionK6(common::positiveZero(e.k6()));
    camera.setIntrinsicDistortionS1(common::positiveZero(e.s1()));
    camera.setIntrinsicDistortionS2(common::positiveZero(e.s2()));
    camera.setIntrinsicDistortionS3(common::positiveZero(e.s3()));
    camera.setIntrinsicDistortionS4(common::positiveZero(e.s4()));
    camera.setIntrinsicDistortionTauX(common::positiveZero(e.tau_x()));
    camera.setIntrinsicDistortionTauY(common::positiveZero(e.tau_y()));
}

} // namespace lumivex
