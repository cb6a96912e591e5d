import Qt3D.Render 2.15

// The floor's shaders, blended over what the clear left: the colour by its alpha, the
// destination's alpha kept.
Effect {
    techniques: Technique {
        filterKeys: FilterKey {
            name: "renderingStyle"
            value: "forward"
        }
        graphicsApiFilter {
            api: GraphicsApiFilter.OpenGL
            profile: GraphicsApiFilter.CoreProfile
            majorVersion: 3
            minorVersion: 3
        }
        renderPasses: RenderPass {
            shaderProgram: ShaderProgram {
                vertexShaderCode: loadSource(Shaders.gl3.gridFloor.vertex)
                fragmentShaderCode: loadSource(Shaders.gl3.gridFloor.fragment)
                onLogChanged: console.log("gridFloor log : " + log)
            }
            renderStates: [
                BlendEquationArguments {
                    sourceRgb: BlendEquationArguments.SourceAlpha
                    destinationRgb: BlendEquationArguments.OneMinusSourceAlpha
                    sourceAlpha: BlendEquationArguments.Zero
                    destinationAlpha: BlendEquationArguments.One
                },
                BlendEquation {
                    blendFunction: BlendEquation.Add
                }
            ]
        }
    }
}
