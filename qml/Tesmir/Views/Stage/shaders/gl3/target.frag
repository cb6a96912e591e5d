#version 150 core

// A translucent cylinder: its side fades towards the middle, its floor and ceiling are tinted.
in vec2 texCoord;
in vec3 normal;
in vec3 scale;

uniform vec4 gradientColor;
uniform float gradientWidth;
uniform vec4 floorColor;
uniform vec4 ceilColor;

out vec4 fragColor;

void main()
{
    vec3 n = abs(normal);
    float gu = 2.0 * texCoord.x * (1.0 - texCoord.x);
    float gradient = (1.0 - (gu * scale.x / gradientWidth * n.z + gu * scale.z / gradientWidth * n.x)) * (1.0 - n.y);
    float bottom = max(-normal.y, 0.0);
    float top = max(normal.y, 0.0);

    vec3 color = mix(mix(gradientColor.rgb, floorColor.rgb, bottom), ceilColor.rgb, top);
    float alpha = gradient * gradientColor.a + bottom * floorColor.a + top * ceilColor.a;
    if (alpha < 0.01)
        discard;
    fragColor = vec4(color, alpha);
}
