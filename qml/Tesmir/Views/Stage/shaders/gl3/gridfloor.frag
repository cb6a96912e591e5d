#version 330 core

// A metre grid on the plane y = 0 with the show's x and y axes, faded where its lines get denser
// than the pixels and towards the far plane.
in vec3 nearPoint;
in vec3 farPoint;

uniform mat4 viewMatrix;
uniform mat4 viewProjectionMatrix;
uniform float nearPlane;
uniform float farPlane;
uniform vec4 lineColor;
uniform vec4 backgroundColor;
uniform vec4 xAxisColor;
uniform vec4 yAxisColor;
uniform float lineWidth;
uniform float lineScale;

out vec4 fragColor;

void main()
{
    float t = -nearPoint.y / (farPoint.y - nearPoint.y);
    if (t <= 0.0)
        discard;
    vec3 point = nearPoint + t * (farPoint - nearPoint);

    vec4 clip = viewProjectionMatrix * vec4(point, 1.0);
    gl_FragDepth = 0.5 * (clip.z / clip.w) + 0.5;

    vec3 tile = (point - 0.5) / lineScale;
    vec3 level = abs(fract(tile) - 0.5);
    vec3 d = fwidth(tile);
    vec3 g = clamp((level - d * (lineWidth - 1.0)) / d, 0.0, 1.0);
    float line = min(1.0, 1.0 - g.x * g.z);

    vec4 color = lineColor;
    if (yAxisColor.a > 0.0 && point.x > -0.1 && point.x < 0.1)
        color = mix(color, yAxisColor, 1.0 - g.x);
    if (xAxisColor.a > 0.0 && point.z > -0.1 && point.z < 0.1)
        color = mix(color, xAxisColor, 1.0 - g.z);

    float f = max(d.x, max(d.y, d.z));
    float alpha = line * (1.0 - smoothstep(0.1, 1.0, f));
    if (alpha <= 0.1)
        discard;
    alpha *= 1.0 - smoothstep(0.5, 1.0, -(viewMatrix * vec4(point, 1.0)).z / farPlane);

    fragColor = vec4(mix(color.rgb, backgroundColor.rgb, 1.0 - alpha), alpha);
}
