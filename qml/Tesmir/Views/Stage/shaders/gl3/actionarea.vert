#version 150 core

// The box's own size along its axes goes with the texture coordinate and the face normal, so the
// fragment stage draws edges of a constant width in metres.
in vec3 vertexPosition;
in vec3 vertexNormal;
in vec2 vertexTexCoord;

uniform mat4 modelMatrix;
uniform mat4 mvp;

out vec2 texCoord;
out vec3 normal;
out vec3 scale;

void main()
{
    texCoord = vertexTexCoord;
    normal = vertexNormal;
    scale = vec3(length(modelMatrix[0].xyz), length(modelMatrix[1].xyz), length(modelMatrix[2].xyz));
    gl_Position = mvp * vec4(vertexPosition, 1.0);
}
