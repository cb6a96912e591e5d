#version 150 core

// A translucent box: a gradient rising to each face's edges, an outline along them and a tinted
// floor.
in vec2 texCoord;
in vec3 normal;
in vec3 scale;

uniform vec4 gradientColor;
uniform float gradientWidth;
uniform vec4 outlineColor;
uniform float outlineWidth;
uniform vec4 floorColor;

out vec4 fragColor;

void main()
{
    vec3 n = abs(normal);
    float gu = 2.0 * texCoord.x * (1.0 - texCoord.x);
    float gv = 2.0 * texCoord.y * (1.0 - texCoord.y);

    float gx = gu * scale.x / gradientWidth * n.z;
    float gz = gu * scale.z / gradientWidth * n.x;
    float gy = max(gu * scale.x, gv * scale.z) / gradientWidth * n.y;
    float gradient = max(1.0 - (gx + gz + gy), 0.0);

    float ov = gv * scale.y / outlineWidth * max(n.x, n.z);
    float ox = gu * scale.x / outlineWidth * n.z;
    float oz = gu * scale.z / outlineWidth * n.x;
    float oy = min(gu * scale.x, gv * scale.z) / outlineWidth * n.y;
    float outline = max(1.0 - max(min(ov, max(ox, oz)), oy), 0.0);

    float bottom = max(-normal.y, 0.0);

    vec3 color = mix(mix(gradientColor.rgb, outlineColor.rgb, outline), floorColor.rgb, bottom);
    float alpha = gradient * gradientColor.a + outline * outlineColor.a + bottom * floorColor.a;
    if (alpha < 0.01)
        discard;
    fragColor = vec4(color, alpha);
}
