// The targets' shaders, one instance shared by every target; drawn as the areas are.
ActionAreaEffect {
    vertexShader: Shaders.gl3.target.vertex
    fragmentShader: Shaders.gl3.target.fragment
    logPrefix: "target shader : "
    minorVersion: 1
}
