#version 330 core

// The floor quad covers the whole viewport whatever the camera; each corner carries the ends of
// the view ray through it, so the fragment stage finds where that ray meets the floor.
in vec3 vertexPosition;

uniform mat4 inverseViewProjectionMatrix;

out vec3 nearPoint;
out vec3 farPoint;

vec3 unproject(vec2 clip, float depth)
{
    vec4 point = inverseViewProjectionMatrix * vec4(clip, depth, 1.0);
    return point.xyz / point.w;
}

void main()
{
    vec2 clip = vec2(2.0 * vertexPosition.x, -2.0 * vertexPosition.z);
    nearPoint = unproject(clip, 0.0);
    farPoint = unproject(clip, 1.0);
    gl_Position = vec4(clip, 0.0, 1.0);
}
